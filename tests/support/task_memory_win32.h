// Counts the blocks that COM's allocator hands out, and has not got back, while the object lives.
#pragma once

#include <bit>

#include <objbase.h>

// COM calls the methods of a registered spy before and after each operation of its allocator.
// PostAlloc and PostFree keep the count; the other hooks pass their values through unchanged. COM
// accepts one spy at a time, so two of these objects must not overlap.
class TaskMemoryCount final : private IMallocSpy {
public:
    TaskMemoryCount()
    {
        // A BSTR that is freed would otherwise be kept for the next one.
        std::bit_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"oleaut32"), "SetOaNoCache"))();
        CoRegisterMallocSpy(this);
    }
    TaskMemoryCount(const TaskMemoryCount&) = delete;
    TaskMemoryCount& operator=(const TaskMemoryCount&) = delete;
    ~TaskMemoryCount() { CoRevokeMallocSpy(); }

    int BlocksInUse() const { return m_blocks; }

private:
    void* STDMETHODCALLTYPE PostAlloc(void* block) override
    {
        ++m_blocks;
        return block;
    }

    // The flag is true for blocks allocated while this spy was registered. Freeing an older block
    // therefore leaves the count alone.
    void STDMETHODCALLTYPE PostFree(BOOL counted) override { m_blocks -= counted ? 1 : 0; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == IID_IMallocSpy ? static_cast<IMallocSpy*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

    // The references that COM takes do not govern the lifetime, which is that of the enclosing
    // scope.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
    void* STDMETHODCALLTYPE PreFree(void* block, BOOL) override { return block; }
    // A block that is resized stays one block, even if it moves, so neither realloc hook touches
    // the count.
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* block, SIZE_T size, void** actual, BOOL) override
    {
        *actual = block;
        return size;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* block, BOOL) override { return block; }
    void* STDMETHODCALLTYPE PreGetSize(void* block, BOOL) override { return block; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* block, BOOL) override { return block; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int answer) override { return answer; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

    int m_blocks = 0;
};
