// Closing or reloading the tab ends the editor at once, without its exit question: drive C stays
// in the browser's storage, but the frames, palette and patterns the editor holds are gone. The
// editor cannot tell which of them a save has written (a save writes one frame, a run of frames
// or a palette, never the whole work), so the page asks before leaving once the work has changed
// at all since the start, while a command is under way, and while drive C is still being written
// to the browser's storage; not before the first change, nor once the editor has ended or has
// never started in this tab. Compiled into spritewerk.js with page.js.

Module.spritewerkLeaving = (function () {
  const leaving = {
    workChanged: false,  // as the editor last told at the end of a pass of its main loop
    takenAtPass: 0,      // keys and presses the editor had taken by then
    asked: 0,            // times the page asked before leaving
  };
  function page() { return Module.spritewerkPage; }
  function taken() { return page().keysTaken + page().pressesTaken; }

  leaving.passEnded = function (changed) {
    leaving.workChanged = changed;
    leaving.takenAtPass = taken();
  };

  leaving.losesWork = function () {
    if (page().writingDrive > 0) return true;
    if (page().busy || page().endedWith !== null) return false;
    // Input taken since the last pass ended is a command still running, which may change work
    // that the editor has not yet told of.
    return leaving.workChanged || taken() > leaving.takenAtPass;
  };

  window.addEventListener('beforeunload', (event) => {
    if (!leaving.losesWork()) return;
    ++leaving.asked;
    event.preventDefault();
    event.returnValue = '';
  });
  return leaving;
})();
