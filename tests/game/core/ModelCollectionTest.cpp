// The physics model catalogue: its keys and the order it reads them, first registration wins,
// and lookups with their error.
#include "game/core/ModelCollection.h"
#include "ModelCatalogueRows.h"

#include "runtime/ArtLibrary.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"
#include "vorrel/physics/VorModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using model_catalogue::CATALOGUE;
using model_catalogue::Row;

// A temporary assets folder; each stub model clip holds one box whose alias is the clip's name.
class Models : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::vector<std::string> logs;

    void SetUp() override {
        // The test's name and the process id go into the folder name, so tests running in separate
        // processes do not delete each other's clips.
        dir = std::filesystem::temp_directory_path() /
              ("haldrun2_models_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "models");
        rt::setAssetsDir(dir.string());
        // A clip read by an earlier test in this process could otherwise come from the cache
        // instead of this test's folder.
        rt::ArtLibrary::clearCache();
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        rt::setLogHandler([this](const std::string& t, int) { logs.push_back(t); });
    }
    void TearDown() override {
        rt::setLogHandler(nullptr);
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
        std::filesystem::remove_all(dir);
    }
    // The alias lets a test tell which clip a model was built from. The stream closes as the
    // function returns, so the file is complete before a model reads it.
    void writeStub(const std::string& clip) {
        std::ofstream f(dir / "models" / (clip + ".svg"));
        f << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect data-kind=\"VorBox_com\" data-p-alias=\""
          << clip << "\" x=\"-5\" y=\"-5\" width=\"10\" height=\"10\"/></svg>";
    }
    void writeAllStubs() {
        for (const Row& row : CATALOGUE)
            writeStub(row.key);
    }
};

// Gives the text of the error that get throws, or an empty string when the key is found, so one
// comparison covers both outcomes.
std::string getError(const ModelCollection& models, const std::string& key) {
    try {
        models.get(key);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST_F(Models, CreateReadsTheFiftyThreeClipsInCatalogueOrder) {
    // Without clip files every add reports its clip, so the reports show the order of reading.
    ModelCollection models;
    models.create();
    // A wrong count ends the test here, because the loop below uses the log's index to read
    // CATALOGUE.
    ASSERT_EQ(logs.size(), std::size(CATALOGUE));
    // The spaces around the key stop a short key from matching inside a longer one, as "Body_mc"
    // would inside "PlayerBody_mc".
    for (size_t i = 0; i < logs.size(); ++i)
        EXPECT_NE(logs[i].find(std::string(" ") + CATALOGUE[i].key + " "), std::string::npos)
            << i << ": " << logs[i];
    // A clip that cannot be read still takes up its entry in the collection.
    EXPECT_EQ(models._collection.size(), 53);
}

TEST_F(Models, EveryKeyGivesTheModelOfItsOwnClipAndAlwaysTheSameInstance) {
    writeAllStubs();
    ModelCollection models;
    models.create();
    EXPECT_TRUE(logs.empty());
    for (const Row& row : CATALOGUE) {
        SCOPED_TRACE(row.key);
        VorModel* model = models.get(row.key);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model, models.get(row.key));
        ASSERT_EQ(model->bodies().size(), 1u);
        EXPECT_EQ(model->bodies()[0].alias, row.key);
    }
}

TEST_F(Models, ASecondCreateOrAddKeepsTheFirstModelsAndReadsNothing) {
    writeAllStubs();
    ModelCollection models;
    models.create();
    std::vector<VorModel*> first;
    for (const Row& row : CATALOGUE)
        first.push_back(models.get(row.key));
    std::filesystem::remove_all(dir / "models"); // reading any clip now would report it
    // With the files gone and the cache empty, a second read has nothing left to succeed from.
    rt::ArtLibrary::clearCache();
    models.create();
    // The key is already stored but the clip is a different one, so a replacement would show as a
    // changed pointer and as the alias "CarBody_mc".
    models.add(ModelCollection::PLAYER_BODY, ModelCollection::CAR_BODY);
    EXPECT_TRUE(logs.empty());
    for (size_t i = 0; i < std::size(CATALOGUE); ++i)
        EXPECT_EQ(models.get(CATALOGUE[i].key), first[i]) << CATALOGUE[i].key;
    EXPECT_EQ(models.get(ModelCollection::PLAYER_BODY)->bodies()[0].alias, "PlayerBody_mc");
}

TEST_F(Models, AddUnderANewKeyReadsTheClipGiven) {
    writeStub("CarBody_mc");
    ModelCollection models;
    models.add("Anything_mc", "CarBody_mc");
    EXPECT_EQ(models.get("Anything_mc")->bodies()[0].alias, "CarBody_mc");
}

TEST_F(Models, GetOfAKeyNotStoredThrowsWithThatKey) {
    ModelCollection models;
    EXPECT_EQ(getError(models, ModelCollection::PLAYER_BODY),
              "ModelCollection::get() - Model with \"PlayerBody_mc\" not found.");
    writeAllStubs();
    models.create();
    // Near misses in suffix, case and trailing space, plus the empty key, show that keys are
    // compared exactly and quoted unchanged in the message.
    for (const char* key : {"PlayerBody", "playerBody_mc", "PlayerBody_MC", "", "PlayerBody_mc "})
        EXPECT_EQ(getError(models, key),
                  std::string("ModelCollection::get() - Model with \"") + key + "\" not found.");
    EXPECT_EQ(getError(models, ModelCollection::PLAYER_BODY), "");
}
