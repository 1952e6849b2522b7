#include "qtview/qt_pictures.h"

#include <QString>

namespace qtview {

namespace {

tk::PicturePtr decoded(const QString& file, const char* format)
{
    QImage image(file, format);
    if (image.isNull()) return nullptr;
    // One pixel format for every opaque picture keeps drawing on the fast path;
    // a picture with a transparent ground (the icon) keeps its alpha.
    const QImage::Format pixels =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return std::make_shared<QtPicture>(image.convertToFormat(pixels));
}

}  // namespace

tk::PicturePtr QtPictures::load(const std::filesystem::path& file)
{
    return decoded(QString::fromStdString(file.string()), "BMP");
}

tk::PicturePtr QtPictures::embedded(std::string_view name)
{
    return decoded(QStringLiteral(":/layout/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                       QStringLiteral(".png"),
                   "PNG");
}

}  // namespace qtview
