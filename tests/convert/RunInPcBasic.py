"""The converter's GW-BASIC programs as a user runs them: in PC-BASIC, without a window.

One case a run: it makes the editor's files with convert_fixtures in a fresh folder, has
spritewerk-convert write the program, and runs the program in a PC-BASIC session on that folder.
Each time the program asks INKEY$ for a key, the screen and the palette are taken; after the last
picture the case wants, a key is given, and the program must then end, back on the text screen,
having printed nothing but what the case expects. What it drew is compared pixel by pixel, over
the whole 640 x 350 screen, with the frames decoded here from the files themselves, and its
palette entry by entry with the one the files (or --palette) give.

    python3 RunInPcBasic.py CONVERT FIXTURES WORK CASE

Exit status 0 when the case holds, 1 when it does not, 77 when PC-BASIC is not installed.
"""

import io
import os
import shutil
import signal
import subprocess
import sys

SKIPPED = 77
try:
    import pcbasic
    from pcbasic.basic.inputs import keyboard
except ImportError:
    print("PC-BASIC is not installed (Debian: python3-pcbasic, which ./dev installs): the "
          "programs were not run in it")
    sys.exit(SKIPPED)

# The longest a program may take to show what a case wants and end after its key.
SECONDS = 90
SCREEN = (640, 350)
DEFAULT_PALETTE = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63]
PROGRAM_PALETTE = [0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63]
# The largest set of 48 x 32 frames the editor saves, and the bytes one such frame takes.
MOST_FRAMES = 84
FRAME_BYTES = 772


class Failed(Exception):
    pass


def memory_image(path):
    """The data of a memory-image file: 253, segment, offset, length, then the data."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 7 or data[0] != 0xFD:
        raise Failed(f"{path} is not a memory-image file")
    length = data[5] | data[6] << 8
    if len(data) != 7 + length:
        raise Failed(f"{path} holds {len(data) - 7} data bytes, its header says {length}")
    return data[7:]


def words(data):
    return [int.from_bytes(data[i:i + 2], "little", signed=True) for i in range(0, len(data), 2)]


def frame_at(data, start):
    """The attribute of every pixel, row by row, of the picture at byte `start`: width, height,
    then per row four plane runs, plane 0 first, the leftmost pixel in the top bit."""
    width = int.from_bytes(data[start:start + 2], "little")
    height = int.from_bytes(data[start + 2:start + 4], "little")
    run = (width + 7) // 8
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            attribute = 0
            for plane in range(4):
                byte = data[start + 4 + (4 * y + plane) * run + x // 8]
                attribute |= (byte >> (7 - x % 8) & 1) << plane
            row.append(attribute)
        rows.append(row)
    return rows


def frame_file(path):
    return [frame_at(memory_image(path), 0)]


def frame_set(frames_path, set_path):
    """The frames of a set, and its palette, as its description lays them out."""
    description = words(memory_image(set_path))
    count, spacing, palette = description[0], description[3], description[4:20]
    data = memory_image(frames_path)
    return [frame_at(data, 2 * spacing * k) for k in range(count)], palette


def palette_file(path):
    return words(memory_image(path))[:16]


class Picture:
    """The screen as the session shows it; the screen mode and the palette, which the session
    interface does not tell, from its display."""

    def __init__(self, session):
        display = session._impl.display
        self.size = (display.mode.pixel_width, display.mode.pixel_height)
        self.palette = [display.colourmap.get_entry(i) for i in range(16)]
        self.pixels = session.get_pixels()


class Run:
    """What a program did in PC-BASIC."""

    def __init__(self, output, pictures, text_mode, free):
        self.output = output
        self.pictures = pictures
        self.text_mode = text_mode
        self.free = free


def run_program(folder, program, pictures_wanted):
    """Runs the program in `folder` as drive Z:, takes a picture at each INKEY$ until it has
    `pictures_wanted` of them, then gives a key."""
    pictures = []
    session = None
    asked = keyboard.Keyboard.inkey_

    def inkey(self, args):
        if len(pictures) < pictures_wanted:
            pictures.append(Picture(session))
            if len(pictures) == pictures_wanted:
                self.inject_keystrokes(u" ")
        return asked(self, args)

    def late(signum, frame):
        print(f"FAILED: {program} did not end within {SECONDS} seconds "
              f"({len(pictures)} of {pictures_wanted} pictures taken)")
        sys.stdout.flush()
        os._exit(1)

    keyboard.Keyboard.inkey_ = inkey
    signal.signal(signal.SIGALRM, late)
    signal.alarm(SECONDS)
    output = io.BytesIO()
    try:
        with pcbasic.Session(video="ega", devices={b"Z": folder}, current_device=b"Z",
                             output_streams=[output], input_streams=[]) as session:
            session.execute(b'RUN "%s"' % program.encode("ascii"))
            text_mode = session._impl.display.mode.is_text_mode
            free = session.evaluate(b"FRE(0)")
    finally:
        signal.alarm(0)
        keyboard.Keyboard.inkey_ = asked
    return Run(output.getvalue().decode("latin-1"), pictures, text_mode, free)


class Counts:
    def __init__(self):
        self.screen_pixels = 0
        self.frame_pixels = 0
        self.palette_entries = 0
        self.pictures = 0


def compare(picture, frame, palette, what, counts):
    """The picture must show the frame in the middle of the screen, nothing else, in the
    palette."""
    if picture.size != SCREEN:
        raise Failed(f"{what}: the screen is {picture.size[0]} x {picture.size[1]}, not SCREEN 9")
    if picture.palette != palette:
        raise Failed(f"{what}: the palette is {picture.palette}, not {palette}")
    counts.palette_entries += len(palette)
    width, height = len(frame[0]), len(frame)
    left, top = (SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2
    empty = [0] * SCREEN[0]
    for y in range(SCREEN[1]):
        wanted = empty
        if top <= y < top + height:
            wanted = [0] * left + frame[y - top] + [0] * (SCREEN[0] - left - width)
        shown = list(picture.pixels[y])
        if shown != wanted:
            x = next(x for x in range(SCREEN[0]) if shown[x] != wanted[x])
            raise Failed(f"{what}: pixel ({x}, {y}) is {shown[x]}, not {wanted[x]}")
    counts.screen_pixels += SCREEN[0] * SCREEN[1]
    counts.frame_pixels += width * height
    counts.pictures += 1


class Case:
    def __init__(self, convert, fixtures, work):
        self.convert, self.fixtures, self.work = convert, fixtures, work
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        self.counts = Counts()

    def make(self, *args):
        subprocess.run([self.fixtures, *args], cwd=self.work, check=True)

    def basic(self, *args):
        """The converter's status and its line on stderr."""
        done = subprocess.run([self.convert, "basic", *args, "--dialect", "gwbasic", "--force"],
                              cwd=self.work, capture_output=True, text=True)
        return done.returncode, done.stderr

    def program(self, *args):
        status, err = self.basic(*args)
        if status != 0:
            raise Failed(f"spritewerk-convert basic {' '.join(args)}: status {status}: {err}")
        return args[1]

    def run(self, program, pictures_wanted):
        run = run_program(self.work, program, pictures_wanted)
        return run

    def ended(self, run, program, printed=""):
        if run.output != printed:
            raise Failed(f"{program} printed {run.output!r}, expected {printed!r}")
        if not run.text_mode:
            raise Failed(f"{program} did not end on the text screen")

    def shows(self, program, frames, palette):
        """Runs the program, which must show each frame in turn and the first again, then end
        after a key."""
        wanted = len(frames) + 1 if len(frames) > 1 else 1
        run = self.run(program, wanted)
        if len(run.pictures) != wanted:
            raise Failed(f"{program} asked for a key {len(run.pictures)} times before it ended, "
                         f"expected {wanted}; it printed {run.output!r}")
        for k, picture in enumerate(run.pictures):
            compare(picture, frames[k % len(frames)], palette,
                    f"{program}, frame {k % len(frames) + 1}", self.counts)
        self.ended(run, program)
        return run

    def runs_to_end(self, program, name, frames, palette):
        """A BLOAD form. Where BLOAD fills the arrays it must show the frames as the DATA form
        does; in a BASIC whose BLOAD leaves them empty, as PC-BASIC 2.0.5's does, it must say that
        `name` did not load and end."""
        wanted = len(frames) + 1 if len(frames) > 1 else 1
        run = self.run(program, wanted)
        if not run.pictures:
            self.ended(run, program, f"{name} did not load into its array\r\n")
            return run
        if len(run.pictures) != wanted:
            raise Failed(f"{program} asked for a key {len(run.pictures)} times, expected {wanted}")
        for k, picture in enumerate(run.pictures):
            compare(picture, frames[k % len(frames)], palette,
                    f"{program}, frame {k % len(frames) + 1}", self.counts)
        self.ended(run, program)
        return run

    def report(self, name):
        c = self.counts
        print(f"{name}: {c.pictures} pictures compared: {c.screen_pixels} screen pixels, "
              f"{c.frame_pixels} of them frame pixels, {c.palette_entries} palette entries")


def embedded_frame(case, size):
    name = "F" + size.upper()
    case.make("frame", name, size)
    case.program(name, name + ".BAS", "--embed")
    case.shows(name + ".BAS", frame_file(os.path.join(case.work, name)), DEFAULT_PALETTE)


def embedded_frame_in_palette(case):
    case.make()
    case.make("frame", "HERO.SPR", "48x32")
    case.program("HERO.SPR", "HERO.BAS", "--embed", "--palette", "GREEN.PAL")
    case.shows("HERO.BAS", frame_file(os.path.join(case.work, "HERO.SPR")),
               palette_file(os.path.join(case.work, "GREEN.PAL")))


def embedded_set(case, palette_file_name=None):
    case.make()
    case.make("set", "RUN.FRM", "17x13", "5")
    frames, palette = frame_set(os.path.join(case.work, "RUN.FRM"),
                                os.path.join(case.work, "RUN.SET"))
    if palette != PROGRAM_PALETTE:
        raise Failed(f"RUN.SET holds the palette {palette}")
    extra = []
    if palette_file_name:
        extra = ["--palette", palette_file_name]
        palette = palette_file(os.path.join(case.work, palette_file_name))
    case.program("RUN.FRM", "RUN.BAS", "--embed", "--delay", "1", *extra)
    case.shows("RUN.BAS", frames, palette)


def loaded_frame(case):
    # A name without an extension, which GW-BASIC would take for a program's unless it ends
    # with a dot. The program has another name, so that no F48X32.BAS is there to be found.
    case.make("frame", "F48X32", "48x32")
    program = case.program("F48X32", "SHOW.BAS")
    case.runs_to_end(program, "F48X32", frame_file(os.path.join(case.work, "F48X32")),
                     DEFAULT_PALETTE)


def loaded_set(case):
    case.make("set", "RUN.FRM", "17x13", "5")
    program = case.program("RUN.FRM", "RUN.BAS", "--delay", "1")
    frames, palette = frame_set(os.path.join(case.work, "RUN.FRM"),
                                os.path.join(case.work, "RUN.SET"))
    case.runs_to_end(program, "RUN.SET", frames, palette)


def largest_set(case, form):
    """The most frames of 48 x 32 the converter takes for GW-BASIC in the form."""

    def taken(count):
        case.make("set", f"S{count}.FRM", "48x32", str(count))
        status, err = case.basic(f"S{count}.FRM", f"S{count}.BAS", *form)
        if status not in (0, 1):
            raise Failed(f"spritewerk-convert: status {status}: {err}")
        return status == 0, err

    least, most = 1, MOST_FRAMES
    if not taken(least)[0]:
        raise Failed("not even one frame of 48 x 32 is taken")
    if taken(most)[0]:
        raise Failed(f"{most} frames of 48 x 32 are taken for GW-BASIC, which has no room for them")
    while most - least > 1:
        middle = (least + most) // 2
        if taken(middle)[0]:
            least = middle
        else:
            most = middle
    refused, why = taken(least + 1)
    if refused or "GW-BASIC has 60300 bytes" not in why:
        raise Failed(f"{least + 1} frames: the refusal says {why!r}")
    print(f"the converter takes {least} frames of 48 x 32 and refuses {least + 1}: {why.strip()}")
    return least


def memory_edge(case):
    count = largest_set(case, ["--delay", "1"])
    program = f"S{count}.BAS"
    frames, palette = frame_set(os.path.join(case.work, f"S{count}.FRM"),
                                os.path.join(case.work, f"S{count}.SET"))
    run = case.runs_to_end(program, f"S{count}.SET", frames, palette)
    # The arrays are made before the files are read: had they not fit, DIM would have stopped
    # with "Out of memory". One frame more would not fit either.
    print(f"{program} runs in PC-BASIC with its arrays made; FRE(0) then shows {run.free} bytes")
    if not 0 <= run.free < FRAME_BYTES:
        raise Failed(f"{program} leaves {run.free} bytes free: room for another frame")


def memory_edge_embedded(case):
    count = largest_set(case, ["--embed", "--delay", "1"])
    program = f"S{count}.BAS"
    frames, palette = frame_set(os.path.join(case.work, f"S{count}.FRM"),
                                os.path.join(case.work, f"S{count}.SET"))
    run = case.shows(program, frames, palette)
    print(f"{program} runs in PC-BASIC and shows all {count} frames; FRE(0) then shows "
          f"{run.free} bytes")


CASES = {
    "embedded_frame_1x1": lambda case: embedded_frame(case, "1x1"),
    "embedded_frame_7x3": lambda case: embedded_frame(case, "7x3"),
    "embedded_frame_17x32": lambda case: embedded_frame(case, "17x32"),
    "embedded_frame_48x32": lambda case: embedded_frame(case, "48x32"),
    "embedded_frame_in_palette": embedded_frame_in_palette,
    "embedded_set": embedded_set,
    "embedded_set_in_palette": lambda case: embedded_set(case, "GREEN.PAL"),
    "loaded_frame": loaded_frame,
    "loaded_set": loaded_set,
    "memory_edge": memory_edge,
    "memory_edge_embedded": memory_edge_embedded,
}


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in CASES:
        print(f"usage: RunInPcBasic.py CONVERT FIXTURES WORK CASE ({', '.join(CASES)})")
        return 2
    name = sys.argv[4]
    case = Case(*sys.argv[1:4])
    try:
        CASES[name](case)
    except Failed as failure:
        print(f"FAILED: {failure}")
        return 1
    case.report(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
