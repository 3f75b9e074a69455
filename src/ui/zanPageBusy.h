#pragma once
// A window whose page handlers keep it busy: while a handler runs, its page is disabled (the window is busy and
// refuses to close) and enabled again at its end, whatever the handlers it calls do meanwhile.

class TPageBusy;

class TBusyPages {
public:
    virtual ~TBusyPages() = default;

protected:
    TBusyPages() = default;
    // Disables (false) or enables (true) the page's controls.
    virtual void SetPageEnabled(int page, bool enabled) = 0;

private:
    friend class TPageBusy;
    int pageBusyDepth_ = 0;
};

// Held by a page's handler: the outermost one disables the page and enables it at its end.
class TPageBusy {
public:
    TPageBusy(TBusyPages& window, int page) : window_(window), page_(page)
    {
        if (window_.pageBusyDepth_++ == 0)
            window_.SetPageEnabled(page_, false);
    }
    ~TPageBusy()
    {
        if (--window_.pageBusyDepth_ == 0)
            window_.SetPageEnabled(page_, true);
    }
    TPageBusy(const TPageBusy&) = delete;
    TPageBusy& operator=(const TPageBusy&) = delete;

private:
    TBusyPages& window_;
    int page_;
};
