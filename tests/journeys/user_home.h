#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace journeys {

// A new user's home in a temporary folder, with the XDG folders inside it.
class UserHome {
public:
    UserHome();
    bool isValid() const { return dir_.isValid(); }
    QString path(const QString& relative = {}) const;
    // A photo of one solid colour, as a JPEG file; its folders are made.
    bool writePhoto(const QString& relative, QColor colour, QSize size = {480, 360}) const;
    // A picture in the format its name ends with; its folders are made.
    bool writePicture(const QString& relative, const QImage& picture) const;
    QProcessEnvironment environment() const;

private:
    QTemporaryDir dir_;
};

// How a program is started.
struct Start {
    QStringList arguments;
    QString folder;             // its current directory
    QDateTime clock;            // what the system clock says at its start
    double scale = 1;           // QT_SCALE_FACTOR
    QStringList extraVariables; // NAME=value
};

// The programs a journey started, ended with it.
class Programs {
public:
    explicit Programs(const UserHome& home) : home_(home) {}
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    QProcess* start(const QString& program, const Start& how);
    // Whether it ended by itself within a few seconds.
    static bool ends(QProcess* process, int ms = 10000);

private:
    const UserHome& home_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace journeys
