// A scene heading split into its intro ("INT"), location ("HOUSE") and time of day ("DAY") by
// the separators and the Locations and Times of Day lists of the script's RavuzAraz lists. The
// text is compared and cut by whole characters, so a part never ends inside one.
#pragma once

#include <string>

class QSScene;
class QSScript;
class QSSPText;
struct QSRavuzArazLists;

class QSSceneDynamicSceneHeading {
public:
    // Splits the scene's heading; three empty parts when the heading cannot be read.
    QSSceneDynamicSceneHeading(const QSScene& scene, QSScript& script);
    // Splits the heading by the lists.
    QSSceneDynamicSceneHeading(const std::string& heading, const QSRavuzArazLists& lists);
    virtual ~QSSceneDynamicSceneHeading() = default;

    std::string GetIntro() const { return mIntro; }
    std::string GetLocation() const { return mLocation; }
    std::string GetTime() const { return mTime; }

private:
    void Split(const std::string& heading, const QSRavuzArazLists& lists);

    std::string mIntro;
    std::string mLocation;
    std::string mTime;
    QSSPText* mSPText = nullptr; // not owned
};
