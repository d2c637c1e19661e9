#pragma once

#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/cross_sect_template.h>

#include <cstdint>
#include <memory>

namespace zem_math {

/// The library's template link. The template it is given is shared by every copy of the link and
/// destroyed with the last one, so one template may serve both sides and several chainages.
///
/// Flags 2 and 3 exclude each other: each setter stores only while the other flag is clear.
class ZEMMATH_API CCrossSectTemplLinkImpl : public CCrossSectTemplLink {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplLinkImpl);

    /// A link at `chainage` (metres) of `side` (0 left, else right); flag 3 clear.
    CCrossSectTemplLinkImpl(double chainage, std::shared_ptr<const CCrossSectTemplate> templ,
                            std::uint8_t side, bool flag2);
    CCrossSectTemplLinkImpl(const CCrossSectTemplLinkImpl& other);
    /// Copies chainage, side, flags and template; the reference word stays.
    CCrossSectTemplLinkImpl& operator=(const CCrossSectTemplLinkImpl& other);
    ~CCrossSectTemplLinkImpl() override;

    double getChainage() const override { return chainage; }
    std::uint8_t getSide() const override { return side; }
    bool getFlag2() const override { return flag2 != 0; }
    bool getFlag3() const override { return flag3 != 0; }
    const CCrossSectTemplate* getTemplate() const override { return templ.get(); }
    int getPackedFlags() const override;
    /// Clears the host's reference word.
    virtual void clearOwner();
    /// Never called by the library.
    virtual void onAuxEvent();

    void setChainage(double newChainage) { chainage = newChainage; }
    void setSide(std::uint8_t newSide) { side = newSide; }
    void setFlag2(bool value);
    void setFlag3(bool value);
    [[nodiscard]] const std::shared_ptr<const CCrossSectTemplate>& getSharedTemplate() const {
        return templ;
    }
    [[nodiscard]] std::uint32_t getReferenceWord() const { return referenceWord; }
    void setReferenceWord(std::uint32_t word) { referenceWord = word; }

private:
    std::uint32_t referenceWord = 0;
    double chainage;
    std::uint8_t side;
    std::uint8_t flag2;
    std::uint8_t flag3 = 0;
    std::shared_ptr<const CCrossSectTemplate> templ;
};

} // namespace zem_math
