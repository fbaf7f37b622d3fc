/*
 * Wires the screen, disk, speaker and session into one set of services, runs the editor on them,
 * then shows the last picture and reports the status.
 */
#include "web/Page.h"

#include "disk/DosDisk.h"
#include "screen/Screen.h"
#include "web/PageBridge.h"
#include "web/PageDisk.h"
#include "web/PageSpeaker.h"

namespace sw {

int RunPage(const EditorEntry& editor) {
  Screen screen;
  DosDisk dos({{'C', kPageDriveC}}, 'C', kPageDataFolder);
  PageDisk disk(dos);
  PageSpeaker speaker;
  PageSession session(screen);
  Services services{screen, session, session, session, speaker, disk};
  const int status = editor(services);
  session.PresentLast();
  EditorEnded(status);
  return status;
}

}  // namespace sw
