#pragma once
// Notes every paint of a widget and the area it covered, from its making to its
// end.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace qttesting {

class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~PaintRecorder() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            area += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
    int paints = 0;
    QRegion area;

private:
    QWidget* widget_;
};

}  // namespace qttesting
