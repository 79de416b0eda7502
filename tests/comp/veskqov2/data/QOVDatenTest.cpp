/*
 * Tests a data block, the list that takes over such blocks, the pool that lets them share
 * identifiers, and the container for reference ids. Contents are often compared as a walk in
 * iteration order. Sharing does not show in the values, so it is tested by the address of an
 * identifier's name: the same address means the same stored string.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/veskqov2/data/QOVDaten.h"
#include "runtime/interfaces/data/RtExternalIdentifier.h"
#include "tests/support/FakeHost.h"

namespace vesk::qov2 {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Starts at the iterator's current position and uses it up. It serves the runtime's and the
// renderer's iterator alike, as both offer the same four calls.
template <typename Iterator>
std::vector<std::string> walk(const std::unique_ptr<Iterator>& iterator) {
    std::vector<std::string> entries;
    for (; iterator->hasNext(); iterator->next()) {
        entries.push_back(iterator->getIdentifier()->getName() + "=" + iterator->getWert());
    }
    return entries;
}

TEST(QOVDaten, AddReplacesAValueAndInsertKeepsIt) {
    QOVDaten block;
    const rt::RtExternalIdentifier feld("/A/B", {1, 1}, rt::kNoUsb);
    EXPECT_FALSE(block.hasWert(feld));
    EXPECT_EQ(block.getWert(&feld), "");
    EXPECT_EQ(block.getWert(nullptr), "");

    // An empty value counts as present: it blocks the later insert, and `getWert` alone cannot
    // tell it from no value at all.
    EXPECT_TRUE(block.insertWert(feld, ""));
    EXPECT_FALSE(block.insertWert(feld, "second"));
    EXPECT_TRUE(block.hasWert(feld));
    EXPECT_EQ(block.getWert(&feld), "");

    const QOVDaten copy = block;
    // The key is of another identifier type than `feld`, yet it addresses the same entry.
    block.addWert(QOVIdentifier("/A/B", {1, 1}), "third");
    EXPECT_EQ(block.getWert(&feld), "third");
    EXPECT_EQ(copy.getWert(&feld), "");
}

TEST(QOVDaten, CopiesAndReplacedValuesOutliveTheirSource) {
    // Long enough to live outside the map's nodes.
    const std::string wert(100, 'w');
    auto original = std::make_unique<QOVDaten>();
    original->addWert(QOVIdentifier("/A", {1}), wert);
    QOVDaten assigned;
    assigned.addWert(QOVIdentifier("/Z", {1}), "gone");
    // Assignment must drop the /Z entry that the target held before.
    assigned = *original;
    QOVDaten copy = *original;
    QOVDaten moved = std::move(*original);
    // Once the source is destroyed, any string or identifier still borrowed from it would dangle,
    // and the walks below would touch it.
    original.reset();

    QOVDaten replaced;
    {
        WerteMap werte;
        werte.try_emplace(QOVIdentifier("/B", {1}), wert);
        replaced.setWerte(std::move(werte));
    }
    // Adding a value after the source is gone also shows that the block can still be filled.
    for (QOVDaten* block : {&assigned, &copy, &moved}) {
        block->addWert(QOVIdentifier("/C", {1}), "c");
        EXPECT_THAT(walk(block->createIterator()), ElementsAre("/A=" + wert, "/C=c"));
    }
    EXPECT_THAT(walk(replaced.createIterator()), ElementsAre("/B=" + wert));
}

TEST(QOVDaten, RefusesAnIdentifierWithoutIndices) {
    QOVDaten block;
    const rt::RtExternalIdentifier feld("/A", {}, rt::kNoUsb);
    EXPECT_THROW(block.addWert(feld, "x"), std::invalid_argument);
    EXPECT_THROW(block.getWert(&feld), std::invalid_argument);
    EXPECT_THROW(block.getPfad(&feld), std::invalid_argument);
    // The refused add must leave no entry behind.
    EXPECT_TRUE(block.getWerte().empty());
}

TEST(QOVDaten, RuntimeAndRendererWalkTheValuesInKeyOrder) {
    QOVDaten block;
    block.addWert(QOVIdentifier("/B", {1}, 1), "usb");
    block.addWert(QOVIdentifier("/B", {2}), "second");
    block.addWert(QOVIdentifier("/B", {1}), "first");
    block.addWert(QOVIdentifier("/A", {3}), "a");
    // The usb value comes last although its index 1 is below the 2 of "second", so the usb
    // outranks the indices.
    const auto inOrder = ElementsAre("/A=a", "/B=first", "/B=second", "/B=usb");
    EXPECT_THAT(walk(block.createIterator()), inOrder);
    EXPECT_THAT(walk(block.createPrintIterator()), inOrder);
}

TEST(QOVDaten, LocatesAnOccurrenceInTheEnvelope) {
    const QOVDaten block("/Tolvar[1]/Nutzdaten[1]");
    const QOVIdentifier feld("/A/B", {1, 2});
    // The indices 1 and 2 go with A and B in turn, behind the block's own prefix.
    EXPECT_EQ(block.getPfad(&feld), "/Tolvar[1]/Nutzdaten[1]/A[1]/B[2]");
    EXPECT_EQ(block.getPfad(nullptr), "");
}

TEST(QOVNutzdatenListe, BlocksShareIdentifiersButNotValues) {
    QOVNutzdatenListe blocks;
    for (const std::string wert : {"1", "2"}) {
        auto block = std::make_unique<QOVDaten>();
        block->addWert(QOVIdentifier("/A", {1}), wert);
        block->addWert(QOVIdentifier("/B" + wert, {1}), "b");
        blocks.add(std::move(block));
    }
    EXPECT_THAT(walk(blocks.at(0).createIterator()), ElementsAre("/A=1", "/B1=b"));
    EXPECT_THAT(walk(blocks.at(1).createIterator()), ElementsAre("/A=2", "/B2=b"));
    // /A sorts first in both blocks, so `begin()` is its entry; equal addresses mean that the two
    // blocks use one stored identifier.
    EXPECT_EQ(&blocks.at(0).getWerte().begin()->first.getName(), &blocks.at(1).getWerte().begin()->first.getName());
}

TEST(QOVNutzdatenListe, ABlockSharesTheListsIdentifiersWhileItIsFilled) {
    QOVNutzdatenListe blocks;
    auto first = std::make_unique<QOVDaten>();
    first->addWert(QOVIdentifier("/A", {1}), "1");
    blocks.add(std::move(first));
    // The path must be in the block with index 1, since the result of `find` is dereferenced
    // unchecked.
    const auto identifierOf = [](const QOVDaten& block, const std::string& path) {
        return &block.getWerte().find(QOVIdentifier(path, {1}))->first.getName();
    };

    auto second = std::make_unique<QOVDaten>();
    // Called before the block is filled, so that identifiers are shared at once and not only when
    // the block joins the list.
    blocks.shareIdentifiersWith(*second);
    second->addWert(QOVIdentifier("/A", {1}), "2");
    second->insertWert(QOVIdentifier("/B", {1}), "b");
    EXPECT_EQ(identifierOf(*second, "/A"), identifierOf(blocks.at(0), "/A"));

    // A copy may go elsewhere, so it leaves the pool alone.
    QOVDaten copy = *second;
    copy.addWert(QOVIdentifier("/C", {1}), "c");
    blocks.add(std::move(second));
    auto third = std::make_unique<QOVDaten>();
    blocks.shareIdentifiersWith(*third);
    third->insertWert(QOVIdentifier("/B", {1}), "b3");
    third->addWert(QOVIdentifier("/C", {1}), "c3");
    EXPECT_EQ(identifierOf(*third, "/B"), identifierOf(blocks.at(1), "/B"));
    // Had the copy put its /C into the pool, the third block would have got the same identifier.
    EXPECT_NE(identifierOf(*third, "/C"), identifierOf(copy, "/C"));
    EXPECT_THAT(walk(blocks.at(1).createIterator()), ElementsAre("/A=2", "/B=b"));
}

TEST(IdentifierPool, HandsOutTheEqualIdentifierWhateverTheSequence) {
    // After the first round, each round breaks the sequence once: its follower differs from the one seen before in
    // the indices, the usb, or the path only, or is asked for twice.
    const std::vector<std::vector<QOVIdentifier>> rounds = {
        {{"/A", {1}}, {"/B", {1}}, {"/C", {1}}},    {{"/A", {1}}, {"/B", {2}}, {"/C", {1}}},
        {{"/A", {1}}, {"/B", {1}, 3}, {"/C", {1}}}, {{"/A", {1}}, {"/Bx", {1}}, {"/B", {1}}},
        {{"/C", {1}}, {"/A", {1}}, {"/A", {1}}},    {{"/A", {1}}, {"/B", {1}}, {"/C", {1}}},
    };
    IdentifierPool pool;
    std::vector<const QOVIdentifier*> handedOut;
    for (const auto& round : rounds) {
        for (const QOVIdentifier& feld : round) {
            const QOVIdentifier& shared = pool.intern(feld);
            EXPECT_TRUE(shared.equals(feld)) << feld.getName();
            for (const QOVIdentifier* earlier : handedOut) {
                // Two identifiers handed out must be one object exactly when they are equal. The
                // stored pointers also need the pool to keep its entries in place while it grows.
                EXPECT_EQ(earlier->equals(feld), &earlier->getName() == &shared.getName()) << feld.getName();
            }
            handedOut.push_back(&shared);
        }
    }
    // These are /A, /B and /C with index 1, /B with index 2, /B with usb 3, and /Bx.
    EXPECT_EQ(pool.size(), 6);
}

TEST(QOVNutzdatenListe, DumpsTheOccurrencesButNoValues) {
    test_support::FakeHost host;
    host.request.addBlock("1").addWert(QOVIdentifier("/A/B", {1, 2}), "secret");
    host.request.addBlock("2");
    const auto countLine = Pair(2, "QOVNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen");

    host.request.blocks().dump();
    EXPECT_THAT(host.logger.lines, ElementsAre(countLine, Pair(1, "QOVNutzdatenListe  - 1. Nutzdatensatz:"),
                                               Pair(1, "QOVDaten  Nutzdaten mit 1 Feldern."),
                                               Pair(1, "QOVDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT"),
                                               Pair(1, "QOVNutzdatenListe  - 2. Nutzdatensatz:"),
                                               Pair(1, "QOVDaten  Nutzdaten mit 0 Feldern.")));

    host.logger.lines.clear();
    // With level 2 as the lowest, the level 1 lines about single blocks fall away and the count
    // stays.
    host.logger.lowestLevel = 2;
    host.request.blocks().dump();
    EXPECT_THAT(host.logger.lines, ElementsAre(countLine));
}

TEST(QOVMunoDaten, KeepsTheLastReferenzIdOfAnOccurrence) {
    QOVMunoDaten muno;
    const QOVIdentifier feld("/B", {1});
    muno.addWert(feld, "old");
    muno.addWert(feld, "new");
    muno.addWert(QOVIdentifier("/A", {1}), "a");
    EXPECT_EQ(muno.getWert(&feld), "new");
    EXPECT_EQ(muno.getWert(nullptr), "");
    EXPECT_THAT(walk(muno.createIterator()), ElementsAre("/A=a", "/B=new"));
}

TEST(QOVMunoDaten, IsEmptyOnlyWithoutAnyOfItsThreeKindsOfId) {
    QOVMunoDaten muno;
    muno.addWert(QOVIdentifier("/A", {1}), "a");
    EXPECT_FALSE(muno.isEmpty());
    muno.clear();
    EXPECT_TRUE(muno.isEmpty());

    // Member pointers let one loop body try each setter alone. `clear` drops the values but not
    // these ids, so the container still does not count as empty.
    for (const auto set : {&QOVMunoDaten::setMunoId, &QOVMunoDaten::setVerifikationsId}) {
        QOVMunoDaten withId;
        (withId.*set)("id");
        withId.clear();
        EXPECT_FALSE(withId.isEmpty());
    }
}

}  // namespace
}  // namespace vesk::qov2
