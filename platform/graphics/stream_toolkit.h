// The graphics kit's stream toolkit. It turns a segment tree into bytes and back, a block at a time, and
// a block may end anywhere. A toolkit serves one stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

enum class TK_Status {
    Normal = 0,
    Error = 1,
    Pending = 2,      ///< The block is used up, or full. The same call goes on with the next one.
    LaterVersion = 3, ///< The stream was written by a later version of the toolkit, and was not read.
    Complete = 6,
};

class BBaseOpcodeHandler;

class BStreamFileToolkit {
public:
    BStreamFileToolkit();
    ~BStreamFileToolkit();

    void SetOpcodeHandler(std::uint8_t opcode, std::unique_ptr<BBaseOpcodeHandler> handler);
    /// Writes its record once, before the segment tree.
    void SetPrewalkHandler(std::unique_ptr<BBaseOpcodeHandler> handler);
    /// The oldest version of the toolkit that must be able to read what is written.
    void SetTargetVersion(int version);

    /// Merges the stream into the segment that is open at the first call. What came before an error stays.
    /// After an error or a later version, every further call returns the same.
    TK_Status ParseBuffer(std::span<const std::uint8_t> block);
    /// Fails the stream for good, and returns the error status.
    TK_Status Error();

protected:
    struct State;
    std::unique_ptr<State> m_state;

    friend BBaseOpcodeHandler;
};

class HStreamFileToolkit final : public BStreamFileToolkit {
public:
    /// The next block of the segment that is open at the first call, which must not change until the last.
    TK_Status GenerateBuffer(std::span<std::uint8_t> buffer, std::size_t& length);
};

/// Reads and writes the records of one opcode. The toolkit repeats a call that is pending, and resets the
/// handler after each record.
class BBaseOpcodeHandler {
public:
    virtual ~BBaseOpcodeHandler() = default;

    /// Reads what follows the opcode.
    virtual TK_Status Read(BStreamFileToolkit& toolkit) = 0;
    /// Writes the record, with its opcode.
    virtual TK_Status Write(BStreamFileToolkit& toolkit) = 0;
    /// Puts what was read into the scene.
    virtual TK_Status Execute(BStreamFileToolkit& toolkit) = 0;
    /// Takes what is to be written from the scene.
    virtual TK_Status Interpret(BStreamFileToolkit& toolkit) = 0;
    virtual void Reset();

protected:
    // Each passes all of its value or none of it. Integers are little-endian.
    static TK_Status GetData(BStreamFileToolkit& toolkit, std::span<std::uint8_t> bytes);
    static TK_Status GetData(BStreamFileToolkit& toolkit, std::uint8_t& value);
    static TK_Status GetData(BStreamFileToolkit& toolkit, std::int32_t& value);
    static TK_Status PutData(BStreamFileToolkit& toolkit, std::uint8_t value);
    static TK_Status PutData(BStreamFileToolkit& toolkit, std::int32_t value);

    int m_stage = 0; ///< Where Read or Write goes on.
};

/// A record that an application defines. The standard layout is the opcode, a 32-bit size, that many
/// bytes, and the stop byte.
class TK_User_Data : public BBaseOpcodeHandler {
public:
    static constexpr std::uint8_t kOpcode = '[';
    static constexpr std::uint8_t kStopByte = ']';
};
