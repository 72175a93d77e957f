// The program's own simulation, chosen from TIDELUMEN_SIMULATE the way the program starts, takes a
// Download from the button to the keyboard's acknowledgement of every frame.
#include "cbnotice.h"
#include "donboarddownload.h"
#include "simulatedwindow.h"

#include <gtest/gtest.h>

TEST(MainWindowSimulatedDownload, DownloadSucceedsForEverySimulatedModel)
{
    for (const char *model : {"TL68HE", "TL87", "TL104"}) {
        SCOPED_TRACE(model);
        // No back end yet: the window picks one from the environment, as at start-up.
        SimulatedMainWindow sim(model);
        ASSERT_TRUE(sim.open());
        ASSERT_TRUE(downloadFromKeyTab(sim.page));
        EXPECT_EQ(
            sim.page->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly)->text().toStdString(),
            DOnboardDownload::successText().toStdString());
        EXPECT_GT(sim.memory->keyLayerFramesReceived(), 0);
        EXPECT_GT(sim.memory->macroFramesReceived(), 0);
        EXPECT_EQ(sim.memory->acksSent(), sim.memory->macroFramesReceived());
    }
}
