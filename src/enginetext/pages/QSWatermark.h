// The watermark settings of a paged text: its text, opacity, position, image and the names of
// those a copy is distributed to.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QSRozavText;

class QSWatermark {
public:
    static constexpr int kDefaultOpacity = 70;
    static constexpr int kDefaultImageHeight = 144;
    static constexpr const char* kDefaultPosition = "Diagonal Descending";

    QSWatermark();
    ~QSWatermark();
    QSWatermark(const QSWatermark&) = delete;
    QSWatermark& operator=(const QSWatermark&) = delete;

    // Setters store the value as it is, and mark the watermark set.
    int GetOpacity() const { return mOpacity; }
    void SetOpacity(int opacity) { mOpacity = opacity, mSet = true; }
    const std::string& GetPosition() const { return mPosition; }
    void SetPosition(std::string position) { mPosition = std::move(position), mSet = true; }
    const std::string& GetImageData() const { return mImageData; }
    void SetImageData(std::string data) { mImageData = std::move(data), mSet = true; }
    int GetImageHeight() const { return mImageHeight; }
    void SetImageHeight(int height) { mImageHeight = height, mSet = true; }
    // The watermark's content, a text of its own.
    QSRozavText& GetText() const { return *mText; }
    std::vector<std::string> GetDistribution() const { return mDistribution; }
    void SetDistribution(std::vector<std::string> names) {
        mDistribution = std::move(names);
        mSet = true;
    }
    // Whether anything was set (read from a file counts) or the text holds anything; a
    // watermark as a new text has it is not saved, so that files without one keep their bytes.
    bool HasSettings() const;

private:
    int mOpacity = kDefaultOpacity;
    std::string mPosition = kDefaultPosition;
    std::string mImageData;
    int mImageHeight = kDefaultImageHeight;
    std::unique_ptr<QSRozavText> mText;
    std::vector<std::string> mDistribution;
    bool mSet = false;
};
