#pragma once
// Pictures of windows for a person to look at, in build/screenshots/.

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace velkora::testsupport {

inline QString screenshotFolder()
{
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// The widget as it shows now; the picture is returned for the test to look at too.
inline QImage saveScreenshot(QWidget &widget, const QString &name)
{
    const QImage picture = widget.grab().toImage();
    picture.save(screenshotFolder() + "/" + name, "PNG");
    return picture;
}

} // namespace velkora::testsupport
