// The abstract base of the one application object, reached from everywhere on the main thread.
// The application shell installs it in QSAbstractSingleton<QSApp>, which owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSAutoSaveMgr;
class QSColor;
class QSDocument;
class QSFileSpec;

class QSApp {
public:
    // The application is idle between passes, and starting or stopping inside them.
    static constexpr int kStarting = 0;
    static constexpr int kStopping = 1;
    static constexpr int kIdle = 2;

    QSApp() = default;
    QSApp(const QSApp&) = delete;
    QSApp& operator=(const QSApp&) = delete;
    virtual ~QSApp() = default;

    // The installed application; null before it is installed and after it is removed.
    static QSApp* Instance();

    // The subclass calls Start from here, then does its own start-up.
    virtual void Initialize() {}
    virtual bool CanQuit() { return true; }
    virtual std::string GetDefaultFontName() = 0;
    // Dot-separated numbers.
    virtual std::string GetVersionText() = 0;
    // The signatures at the start of document and template data streams.
    virtual uint32_t GetDocumentSignature() = 0;
    virtual uint32_t GetTemplateSignature() = 0;
    // Runs the time handlers and then the idle handlers, always both; true when either still
    // has work.
    virtual bool ProcessIdleTime();
    // Sets the predefined colours again and reads the platform's selection colour anew.
    virtual void ResetPredefinedColors();
    virtual std::string GetDefaultText() { return std::string(); }
    // Whether a modal window is open; auto-save waits until it closes.
    virtual bool HasModalWindow() const { return false; }
    // Opens the file when it exists; false, without trying, when it does not.
    virtual bool OpenFileIfExists(const QSFileSpec& spec);
    // Loads the installed QSStoredSettings (the font mapping, once text is installed), then
    // starts auto-save.
    virtual void StartServices();
    // Stops auto-save and saves the installed QSStoredSettings.
    virtual void StopServices();
    // Opens the file as a document.
    virtual bool OpenFile(const QSFileSpec& spec) = 0;
    // The document of the front document window; none without one (and in an application
    // without windows).
    virtual std::shared_ptr<QSDocument> GetCurrentDocument() { return nullptr; }
    // Opens the template as a new untitled document; nothing when the file does not exist.
    virtual bool OpenTemplate(const QSFileSpec& spec) { return OpenFileIfExists(spec); }
    // Whether the command is barred at the moment, before any item updates it. Nothing bars a
    // command without a collaboration session.
    virtual bool IsCommandDisabled(int32_t /*command*/) { return false; }
    // Performs the main-menu item of the command, when enabled or when onlyIfEnabled is off;
    // true when it ran. An application without menus performs nothing.
    virtual bool PerformCommandWithID(int32_t /*command*/, bool /*onlyIfEnabled*/) {
        return false;
    }
    // Whether the main-menu item of the command is enabled now; false for an application
    // without menus and for a command no item carries.
    virtual bool ValidateCommandWithID(int32_t /*command*/) { return false; }

    // The platform's repeating idle timer calls this: an idle pass when the user is idle.
    void OnIdleTimer();

    // Starts the services once; a second call does nothing.
    void Start();
    // Stops the services once; the platform application calls it when it is destroyed.
    void Stop();

    bool IsRunning() const { return mRunning; }
    int GetState() const { return mState; }
    // True from construction until the launch work (a conversion, the first-run tasks) is done.
    bool IsLaunching() const { return mLaunching; }
    void SetLaunching(bool launching) { mLaunching = launching; }
    // The auto-save manager while the services run, else null.
    QSAutoSaveMgr* GetAutoSaveMgr() const { return mAutoSaveMgr.get(); }

    // The colour panel calls it with the colour the user picked; views set it before they show
    // the panel.
    std::function<void(const QSColor&)> mColorChangedHandler;

private:
    bool mRunning = false;
    int mState = kIdle;
    bool mLaunching = true;
    // Shared only so that this base compiles without the manager's definition; nobody else
    // holds it.
    std::shared_ptr<QSAutoSaveMgr> mAutoSaveMgr;
};
