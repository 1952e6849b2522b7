#include "qtview/control_widgets.h"

#include "qtview/fonts.h"
#include "qtview/pixels.h"
#include "qtview/qt_color.h"
#include "qtview/word_wrap.h"
#include "toolkit/command_button.h"
#include "toolkit/list_box.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <unordered_set>

namespace qtview {

namespace {

bool isWidget(tk::Kind k)
{
    return k == tk::Kind::CommandButton || k == tk::Kind::OptionButton || k == tk::Kind::ListBox ||
           k == tk::Kind::ScrollBar;
}

void setFontIfChanged(QWidget& w, const tk::Font& font)
{
    const QFont f = qtFont(font);
    if (w.font() != f) w.setFont(f);
}

void updateButton(QPushButton& b, const tk::CommandButton& c)
{
    b.setText(QString::fromStdString(c.caption()));
    setFontIfChanged(b, c.font());
}

// The width beside the round indicator that the caption may take.
int captionWidth(const QRadioButton& r, const tk::OptionButton& o)
{
    QStyleOptionButton opt;
    opt.initFrom(&r);
    opt.rect = QRect(QPoint(0, 0), pixelRect(o.rect()).size());
    return r.style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, &r).width();
}

void updateOption(QRadioButton& r, const tk::OptionButton& o)
{
    setFontIfChanged(r, o.font());
    // A long caption takes as many lines as its width needs, as the layouts'
    // taller option buttons expect; Qt's radio button keeps one line otherwise.
    const QString caption = wrapWords(QString::fromStdString(o.caption()), r.fontMetrics(), captionWidth(r, o));
    if (r.text() != caption) r.setText(caption);
    QPalette pal = r.palette();
    pal.setColor(QPalette::Window, toQColor(o.backColor()));
    pal.setColor(QPalette::WindowText, toQColor(o.foreColor()));
    if (pal != r.palette()) r.setPalette(pal);
    if (r.isChecked() != o.value()) {
        // Qt keeps one radio button of a group checked; the toolkit may want none.
        r.setAutoExclusive(false);
        r.setChecked(o.value());
        r.setAutoExclusive(true);
    }
}

void updateList(QListWidget& l, const tk::ListBox& b)
{
    setFontIfChanged(l, b.font());
    const std::vector<std::string>& items = b.items();
    bool same = l.count() == b.listCount();
    for (int i = 0; same && i < l.count(); ++i) same = l.item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    if (!same) {
        l.clear();
        for (const std::string& item : items) l.addItem(QString::fromStdString(item));
    }
    if (l.currentRow() != b.listIndex()) {
        l.setCurrentRow(b.listIndex());
        if (b.listIndex() < 0) l.clearSelection();
    }
}

void updateScrollBar(QScrollBar& s, const tk::ScrollBar& b)
{
    // A bar whose min lies above its max runs the other way.
    s.setRange(std::min(b.min(), b.max()), std::max(b.min(), b.max()));
    const bool inverted = b.min() > b.max();
    // Qt repaints the bar on every call of this one, changed or not.
    if (s.invertedAppearance() != inverted) s.setInvertedAppearance(inverted);
    s.setInvertedControls(inverted);
    s.setSingleStep(b.smallChange());
    s.setPageStep(b.largeChange());
    // A thumb the player holds stays where he holds it.
    if (!s.isSliderDown()) s.setValue(b.value());
}

}  // namespace

ControlWidgets::ControlWidgets(QWidget& parent, const WindowLink& link) : parent_(parent), link_(link) {}

void ControlWidgets::sync(const tk::Window& w)
{
    std::vector<std::uint64_t> order;
    for (const tk::Drawn* d : w.drawnBackToFront()) {
        if (!isWidget(d->kind())) continue;
        QPointer<QWidget>& widget = widgets_[d->id()];
        if (!widget) widget = make(*d);
        update(*widget, *d);
        order.push_back(d->id());
    }
    const std::unordered_set<std::uint64_t> live(order.begin(), order.end());
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (live.count(it->first)) {
            ++it;
            continue;
        }
        // Its own signal may be on the stack: let Qt free it later.
        if (it->second) {
            it->second->hide();
            it->second->deleteLater();
        }
        it = widgets_.erase(it);
    }
    if (order != order_) {
        for (std::uint64_t id : order) widgets_[id]->raise();
        order_ = std::move(order);
    }
}

QWidget* ControlWidgets::make(const tk::Drawn& d)
{
    const std::uint64_t id = d.id();
    QWidget* made = nullptr;
    switch (d.kind()) {
    case tk::Kind::CommandButton: {
        auto* b = new QPushButton(&parent_);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, [this, id] {
            if (auto* c = link_.control<tk::CommandButton>(id)) c->click();
        });
        made = b;
        break;
    }
    case tk::Kind::OptionButton: {
        auto* r = new QRadioButton(&parent_);
        r->setBackgroundRole(QPalette::Window);  // buttons fill with the button colour otherwise
        r->setAutoFillBackground(true);
        QObject::connect(r, &QRadioButton::clicked, [this, id] {
            if (auto* c = link_.control<tk::OptionButton>(id)) c->choose();
        });
        made = r;
        break;
    }
    case tk::Kind::ListBox: {
        auto* l = new QListWidget(&parent_);
        QObject::connect(l, &QListWidget::currentRowChanged, [this, id](int row) {
            auto* c = link_.control<tk::ListBox>(id);
            if (c && row != c->listIndex()) c->selectByPlayer(row);
        });
        made = l;
        break;
    }
    case tk::Kind::ScrollBar: {
        const auto& bar = static_cast<const tk::ScrollBar&>(d);
        auto* s = new QScrollBar(bar.orientation() == tk::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                                 &parent_);
        // A dragged thumb reports its value once, on release; arrows and trough at once.
        s->setTracking(false);
        QObject::connect(s, &QScrollBar::actionTriggered, [this, id, s](int action) {
            auto* c = link_.control<tk::ScrollBar>(id);
            if (!c) return;
            // Qt's "add" raises the value; the toolkit counts towards its max, which
            // may lie below its min. Qt has moved the slider already; the toolkit
            // decides where it ends.
            const int up = c->max() >= c->min() ? 1 : -1;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: c->stepByPlayer(up); break;
            case QAbstractSlider::SliderSingleStepSub: c->stepByPlayer(-up); break;
            case QAbstractSlider::SliderPageStepAdd: c->pageByPlayer(up); break;
            case QAbstractSlider::SliderPageStepSub: c->pageByPlayer(-up); break;
            default: c->scrollByPlayer(s->sliderPosition()); break;
            }
            if (auto* after = link_.control<tk::ScrollBar>(id)) {
                const QSignalBlocker quiet(s);
                s->setSliderPosition(after->value());
            }
        });
        made = s;
        break;
    }
    default: break;
    }
    made->setObjectName(widgetName(d));
    return made;
}

void ControlWidgets::update(QWidget& widget, const tk::Drawn& d)
{
    const QSignalBlocker quiet(&widget);
    switch (d.kind()) {
    case tk::Kind::CommandButton:
        updateButton(static_cast<QPushButton&>(widget), static_cast<const tk::CommandButton&>(d));
        break;
    case tk::Kind::OptionButton:
        updateOption(static_cast<QRadioButton&>(widget), static_cast<const tk::OptionButton&>(d));
        break;
    case tk::Kind::ListBox: updateList(static_cast<QListWidget&>(widget), static_cast<const tk::ListBox&>(d)); break;
    case tk::Kind::ScrollBar:
        updateScrollBar(static_cast<QScrollBar&>(widget), static_cast<const tk::ScrollBar&>(d));
        break;
    default: break;
    }
    widget.setGeometry(pixelRect(static_cast<const tk::Boxed&>(d).rect()));
    widget.setEnabled(d.enabled());
    widget.setVisible(d.visible());
}

}  // namespace qtview
