// The short-lived objects that measure and draw one scene of a scene pane: an index card or a
// row of the outline. Each reads every text it shows from the script when asked, and never
// writes to it. Geometry is in integer points of the cell, y growing downwards.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "script/scenes/QSScene.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"

#include <string>

class QSScript;

class QSSceneItemImp {
public:
    // What the pane knows of the scene it asks for.
    struct State {
        bool mFocused = false;
        bool mSelected = false;
        bool mCurrent = false;
        bool mHighlighted = false;
    };

    static constexpr const char* kHeadingPlaceholder = "Add Scene Heading";
    static constexpr const char* kTitlePlaceholder = "Add Scene Title";
    static constexpr const char* kSummaryPlaceholder = "Add Scene Summary";
    // The frame of a selected scene in a focused pane, 0x26 of 0xFF in each channel.
    static const QSColor kSelectedFrameColor;

    QSSceneItemImp(const QSFontSpec& font, QSGraphics graphics, QSScript* script, int index,
                   const State& state);
    // The default item font, the scene's script and index, every flag off, a default graphics.
    explicit QSSceneItemImp(const QSScene& scene);
    virtual ~QSSceneItemImp() = default;

    virtual QSGenericRect<int> GetTitleRect() = 0;
    virtual QSGenericRect<int> GetSummaryTextRect() = 0;
    virtual int GetTopMargin() const = 0;
    virtual int GetBottomMargin() const = 0;
    virtual void DrawContent() = 0;
    virtual void DrawDecoration() {}
    virtual std::string GetSummaryPlaceholder() const = 0;
    virtual QSGenericRect<int> GetRect() = 0;

    // The frame, the number, the page label, the heading, then the content and the decoration.
    void Draw();
    QSGenericRect<int> GetHeadingRect();
    QSGenericRect<int> GetSceneNumberRect();
    QSGenericRect<int> GetPageLabelRect();
    QSGenericRect<int> GetHeadingTextRect();
    // The body under the heading.
    QSGenericRect<int> GetSummaryRect();
    // White for a scene without a colour.
    QSColor GetFillColor() const;
    std::string GetTitle() const;
    QSAttributedString GetSummary() const;
    std::string GetSummaryText() const;
    QSGraphics& GetGraphics() { return mGraphics; }
    QSScript* GetScript() const { return mScript; }
    int GetSceneIndex() const { return mIndex; }
    const QSFontSpec& GetFont() const { return mFont; }

    // The ascent, descent and leading of the font in the graphics, plus 2.
    int GetLineHeight(const QSFontSpec& font);

protected:
    QSScene GetScene() const;
    bool IsCurrent() const { return mState.mCurrent; }
    // The font of the bodies' texts, with the fill colour behind it.
    QSFontSpec GetItemTextFont() const;
    // The summary in the rectangle, or the placeholder for the current scene without one.
    void DrawSummary(const QSGenericRect<int>& rect);

private:
    std::string GetSceneNumberText() const;
    std::string GetPageLabelText() const;

    QSFontSpec mFont;
    QSGraphics mGraphics;
    QSScript* mScript = nullptr;
    int mIndex = -1;
    State mState;
};

// A card of the card view: the heading over the summary, or over the scene's script text.
class QSIndexCard : public QSSceneItemImp {
public:
    QSIndexCard(int index, const QSGenericRect<int>& rect, QSScript* script, QSGraphics graphics,
                const QSFontSpec& font, const State& state, bool scriptText);
    explicit QSIndexCard(const QSScene& scene) : QSSceneItemImp(scene) {}

    QSGenericRect<int> GetTitleRect() override { return {}; }
    QSGenericRect<int> GetSummaryTextRect() override;
    int GetTopMargin() const override { return 12; }
    int GetBottomMargin() const override { return 6; }
    void DrawContent() override;
    // The red rule under the heading.
    void DrawDecoration() override;
    std::string GetSummaryPlaceholder() const override { return kSummaryPlaceholder; }
    QSGenericRect<int> GetRect() override { return mRect; }

private:
    void DrawScriptText(const QSGenericRect<int>& rect);

    QSGenericRect<int> mRect;
    bool mScriptText = false;
};

// A row of the outline: the heading, then the action line, the title and the summary, each
// only while it is shown.
class QSOutlineRow : public QSSceneItemImp {
public:
    struct Fields {
        bool mShowTitle = true;
        bool mShowSummary = true;
        bool mShowAction = true;
    };

    QSOutlineRow(int index, const QSGenericPoint<int>& origin, int width, QSScript* script,
                 QSGraphics graphics, const QSFontSpec& font, const State& state,
                 const Fields& fields);

    QSGenericRect<int> GetActionRect();
    QSGenericRect<int> GetTitleRect() override;
    QSGenericRect<int> GetSummaryTextRect() override;
    int GetTopMargin() const override { return 3; }
    int GetBottomMargin() const override { return 3; }
    void DrawContent() override;
    std::string GetSummaryPlaceholder() const override { return ""; }
    // As tall as the heading line, the shown bands and the margins, plus 6.
    QSGenericRect<int> GetRect() override;

private:
    // The text of the scene's first Action paragraph; empty when it has none.
    std::string GetActionText() const;

    Fields mFields;
    int mWidth;
    QSGenericPoint<int> mOrigin;
};
