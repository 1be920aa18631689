// Answers the file panels the code under test shows, in turn, as the writer would: a name typed
// in the given folder and confirmed, or an empty name for Cancel. Each panel is answered once it
// shows, the next once it has closed; every panel answered is logged with its title and filters.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FilePanelAnswers {
public:
    // The panels answered so far: "panel 'Save As' Quillstone Script (*.qsx)".
    const std::vector<std::string>& Panels() const { return mPanels; }

    void Answer(const std::filesystem::path& folder, std::vector<std::string> names) {
        auto* timer = new QTimer(&mTimerOwner);
        auto answered = std::make_shared<bool>(false);
        auto next = std::make_shared<size_t>(0);
        auto watched = std::make_shared<QPointer<QFileDialog>>();
        QObject::connect(timer, &QTimer::timeout, [this, folder, timer, names, answered, next,
                                                   watched] {
            auto* panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (panel == nullptr || !panel->isVisible())
                return;
            // The same panel may be shown again without the loop seeing it hidden.
            if (*watched != panel) {
                *watched = panel;
                *answered = false;
                QObject::connect(panel, &QDialog::finished, [answered] { *answered = false; });
            }
            if (*answered || *next >= names.size())
                return;
            *answered = true;
            const std::string name = names[(*next)++];
            mPanels.push_back("panel '" + panel->windowTitle().toStdString() + "' " +
                              panel->nameFilters().join("; ").toStdString());
            if (name.empty()) {
                panel->reject();
                return;
            }
            // The writer has agreed to replace the file already.
            panel->setOption(QFileDialog::DontConfirmOverwrite);
            panel->setDirectory(QString::fromStdString(folder.string()));
            panel->selectFile(QString::fromStdString(name));
            QMetaObject::invokeMethod(panel, "accept", Qt::QueuedConnection);
            if (*next >= names.size())
                timer->stop();
        });
        timer->start(5);
    }

private:
    QObject mTimerOwner;
    std::vector<std::string> mPanels;
};
