// Intrusive lists, open forwards and closed backwards: the last element's next is null, and the
// head's previous is the last element. A list is nothing but its head pointer.
#pragma once

// The link that an element of class T inherits, once for each list it is in; nRing tells them apart.
template <class T, int nRing>
class cRingLink {
public:
    // Takes the successor before the loop's body runs, so the body may delete the current element.
    class cIterator {
    public:
        explicit cIterator(T* pStart) : pCurrent(pStart), pAhead(pStart ? Next(pStart) : nullptr) {}
        T* operator*() const { return pCurrent; }
        cIterator& operator++() { return *this = cIterator(pAhead); }
        bool operator==(const cIterator& other) const { return pCurrent == other.pCurrent; }

    private:
        T* pCurrent;
        T* pAhead;
    };

    struct Range {
        T* pHead;

        cIterator begin() const { return cIterator(pHead); }
        cIterator end() const { return cIterator(nullptr); }
    };

    cRingLink(const cRingLink&) = delete;
    cRingLink& operator=(const cRingLink&) = delete;

    static Range Walk(T* pHead) { return {pHead}; }
    static T* Next(const T* pElement) { return static_cast<const cRingLink*>(pElement)->pNext; }
    static T* Previous(const T* pElement) { return static_cast<const cRingLink*>(pElement)->pPrevious; }

    static void Append(T*& pHead, T* pElement)
    {
        LinkOf(pElement).pNext = nullptr;
        if (pHead) {
            LinkOf(pElement).pPrevious = Previous(pHead);
            LinkOf(Previous(pHead)).pNext = pElement;
        } else {
            pHead = pElement;
        }
        LinkOf(pHead).pPrevious = pElement;
    }

    static void Unlink(T*& pHead, T* pElement)
    {
        const cRingLink& link = LinkOf(pElement);
        LinkOf(link.pNext ? link.pNext : pHead).pPrevious = link.pPrevious;
        (pElement == pHead ? pHead : LinkOf(link.pPrevious).pNext) = link.pNext;
    }

    // The position from the head; the count when the element is not in the list.
    static int IndexOf(const T* pHead, const T* pElement)
    {
        int nIndex = 0;
        for (; pHead && pHead != pElement; pHead = Next(pHead))
            ++nIndex;
        return nIndex;
    }

    static int Count(const T* pHead) { return IndexOf(pHead, nullptr); }

protected:
    cRingLink() = default;
    ~cRingLink() = default;

private:
    static cRingLink& LinkOf(T* pElement) { return *pElement; }

    T* pNext = nullptr;
    T* pPrevious = nullptr;
};

template <class T>
using cRingList = cRingLink<T, 1>;
template <class T>
using cRingList2 = cRingLink<T, 2>;
template <class T>
using cRingList3 = cRingLink<T, 3>;
