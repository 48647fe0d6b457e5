// The record with which this module marks its markup and stamps streams: a tag and a format version.
#pragma once

#include "platform/graphics/stream_toolkit.h"

class HoopsView;

/// Writes the record, and reads every user-data record of those streams. Nothing of it enters the scene.
class MarkupUserDataHandler final : public TK_User_Data {
public:
    explicit MarkupUserDataHandler(HoopsView& view) : m_view(view) {}

    /// A record of a later version is an error. One of another application is skipped.
    TK_Status Read(BStreamFileToolkit& toolkit) override;
    TK_Status Write(BStreamFileToolkit& toolkit) override;
    TK_Status Execute(BStreamFileToolkit& /*toolkit*/) override { return TK_Status::Normal; }
    TK_Status Interpret(BStreamFileToolkit& /*toolkit*/) override { return TK_Status::Normal; }

    /// Of a whole record of ours, up to its stop byte: what is cut short or damaged tells nothing.
    bool HasReadLaterVersion() const { return m_readLaterVersion; }

private:
    static constexpr std::int32_t kTag = 241;
    static constexpr std::int32_t kVersion = 2;

    TK_Status ReadStep(BStreamFileToolkit& toolkit);
    TK_Status ReadLength(BStreamFileToolkit& toolkit);
    TK_Status ReadTag(BStreamFileToolkit& toolkit);
    TK_Status SkipForeignData(BStreamFileToolkit& toolkit);
    TK_Status ReadStopByte(BStreamFileToolkit& toolkit);
    TK_Status WriteStep(BStreamFileToolkit& toolkit);
    /// Moves on to the stage when the status is normal, and returns the status.
    TK_Status Advance(TK_Status status, int nextStage);

    HoopsView& m_view;
    std::int32_t m_version = kVersion;
    std::int32_t m_tag = kTag;
    std::int32_t m_length = 0; ///< Of a foreign record: what is still to be skipped.
    bool m_readLaterVersion = false;
};
