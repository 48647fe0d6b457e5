"""Runs the host over and over in parallel, as CI does, and says how long each run's piped standard error
stayed open after the program had ended. Not a test of CI: it takes as long as it is asked to.

    python3 tests/host/streams_under_load.py [--workers 8] [--seconds 30]

It first waits for the desktop of the project's prefix to close, so that a run of the load starts it anew.
"""
import argparse
import concurrent.futures
import subprocess
import threading
import time

from harness import BINARIES, ROOT, SAMPLES, desktops, host

PREFIX = ROOT / "build/wine"


def run_once():
    """The seconds from the program's end to the end of its standard error."""
    program = subprocess.Popen([ROOT / "scripts/wine", BINARIES / "host.exe", "open", SAMPLES / "bracket.qrxprt"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    closed = []

    def read():
        program.stderr.read()
        closed.append(time.monotonic())

    reader = threading.Thread(target=read)
    reader.start()
    program.wait()
    exited = time.monotonic()
    reader.join()
    return max(0.0, closed[0] - exited)


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    options.add_argument("--workers", type=int, default=8)
    options.add_argument("--seconds", type=float, default=30)
    arguments = options.parse_args()

    host("--help")
    while desktops(PREFIX):
        time.sleep(0.1)
    deadline = time.monotonic() + arguments.seconds
    lags = []

    def work():
        while time.monotonic() < deadline:
            lags.append(run_once())

    with concurrent.futures.ThreadPoolExecutor(arguments.workers) as pool:
        for done in [pool.submit(work) for _ in range(arguments.workers)]:
            done.result()
    lags.sort()
    print(f"{len(lags)} runs; standard error stayed open after the end of the program for more than 1 s in "
          f"{sum(lag > 1 for lag in lags)}, at most {lags[-1]:.2f} s; the median {lags[len(lags) // 2]:.3f} s")


if __name__ == "__main__":
    main()
