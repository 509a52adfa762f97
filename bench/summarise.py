"""Summarises the scaling benchmark's raw figures.

    python3 bench/summarise.py DATA OUT "SIZES" "SHAPES"

Prints a Markdown table, writes OUT/scaling.csv, and writes one file per
shape into OUT/plot for gnuplot: n, checker and floor medians in ms, and the
quadratic search's median where it ran. The checker's options are given as
their median time and peak memory over the plain checker's.
"""
import csv
import glob
import json
import os
import statistics
import sys


# The checker's options in the benchmark: their headings, their names in
# file names, and what marks their commands.
MODES = [("--optimal", "optimal", " --optimal "), ("--explain", "explain", " --explain "),
         ("--order=std", "order-std", " --order=std "),
         ("--order=optimal", "order-optimal", " --order=optimal "),
         ("--dot=std", "dot-std", " --dot=std "), ("--dot=optimal", "dot-optimal", " --dot=optimal "),
         ("--tree", "tree", " --tree="),
         # Before validator mode's: their commands hold its mark too.
         ("testlib", "testlib", " --interface=testlib "), ("cms", "cms", " --interface=cms "),
         ("validator", "validator", "/none.ans "),
         ("--validate-input", "validate-input", " --validate-input ")]


def program_of(command):
    """Which program or mode a hyperfine command ran."""
    if "read_floor" in command:
        return "floor"
    if "wc -l" in command:
        return "scan"
    if "quadratic" in command:
        return "quadratic"
    for _, name, mark in MODES:
        if mark in command:
            return name
    return "checker"


def hyperfine_times(paths):
    """Wall times in ms of each program and mode."""
    times = {name: [] for name in ["checker", "floor", "scan", "quadratic"] + [m[1] for m in MODES]}
    for path in sorted(paths):
        with open(path) as f:
            for result in json.load(f)["results"]:
                times[program_of(result["command"])].extend(t * 1000 for t in result["times"])
    return times


def read(path, default=""):
    if not os.path.exists(path):
        return default
    with open(path) as f:
        return f.read().strip()


def main():
    data, out, sizes, shapes = sys.argv[1], sys.argv[2], sys.argv[3].split(), sys.argv[4].split()
    rows = []
    for shape in shapes:
        for n in sizes:
            tag = os.path.join(data, f"{shape}.{n}")
            times = hyperfine_times(glob.glob(tag + ".[0-9]*.json"))
            checker, floor = times["checker"], times["floor"]
            if not checker or not floor:
                continue
            quad = hyperfine_times(glob.glob(tag + ".quad.json"))["quadratic"]
            quad_ms = statistics.median(quad) if quad else None
            if quad_ms is None and read(tag + ".quadtime"):
                quad_ms = float(read(tag + ".quadtime")) * 1000
            depths = read(tag + ".report").replace("\n", " ").split()
            least = read(tag + ".optimal").replace("\n", " ").split()
            peak = int(read(tag + ".peak.checker", "0")) / 1024
            modes = {}
            for _, name, _ in MODES:
                mode_peak = int(read(tag + ".peak." + name, "0")) / 1024
                modes[name] = (statistics.median(times[name]) if times[name] else None,
                               mode_peak)
            rows.append({
                "shape": shape,
                "n": int(n),
                "runs": read(tag + ".plan"),
                "checker_median_ms": statistics.median(checker),
                "checker_min_ms": min(checker),
                "checker_max_ms": max(checker),
                "floor_median_ms": statistics.median(floor),
                "scan_median_ms": statistics.median(times["scan"]) if times["scan"] else None,
                "peak_rss_mib": peak,
                "floor_peak_rss_mib": int(read(tag + ".peak.read_floor", "0")) / 1024,
                "your": depths[5] if len(depths) > 11 else "",
                "std": depths[11] if len(depths) > 11 else "",
                "least": least[-1] if len(least) > 17 else "",
                "modes": modes,
                "quadratic_median_ms": quad_ms,
                "quadratic_note": read(tag + ".quadnote"),
            })

    mode_heads = " | ".join(f"{option} ms (x checker)" for option, _, _ in MODES)
    print(f"| shape | n | runs | checker median ms (min-max) | floor median ms "
          f"| scan (wc -l) median ms | checker / floor "
          f"| {mode_heads} | peak RSS MiB (floor) | peak RSS x checker: "
          f"{' / '.join(option for option, _, _ in MODES)} | your / std / least "
          f"| quadratic search median ms |")
    print("|---" * (11 + len(MODES)) + "|")
    for r in rows:
        quad = (f"{r['quadratic_median_ms']:.1f}" if r["quadratic_median_ms"] is not None
                else r["quadratic_note"] or "-")
        ratio = r["checker_median_ms"] / r["floor_median_ms"]
        scan = f"{r['scan_median_ms']:.1f}" if r["scan_median_ms"] is not None else "-"
        mode_times = " | ".join(
            f"{ms:.1f} ({ms / r['checker_median_ms']:.2f})" if ms is not None else "-"
            for ms, _ in r["modes"].values())
        mode_peaks = " / ".join(f"{mib / r['peak_rss_mib']:.2f}" if r["peak_rss_mib"] and mib
                                else "-" for _, mib in r["modes"].values())
        print(f"| {r['shape']} | {r['n']} | {r['runs']} | {r['checker_median_ms']:.1f} "
              f"({r['checker_min_ms']:.1f}-{r['checker_max_ms']:.1f}) "
              f"| {r['floor_median_ms']:.1f} | {scan} | {ratio:.1f} | {mode_times} "
              f"| {r['peak_rss_mib']:.1f} ({r['floor_peak_rss_mib']:.1f}) | {mode_peaks} "
              f"| {r['your']} / {r['std']} / {r['least']} | {quad} |")

    with open(os.path.join(out, "scaling.csv"), "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(["shape", "n", "runs", "checker_median_ms", "checker_min_ms",
                         "checker_max_ms", "floor_median_ms", "scan_median_ms",
                         "checker_over_floor",
                         "peak_rss_mib", "floor_peak_rss_mib", "your_depth", "std_depth",
                         "least_depth", "quadratic_median_ms", "quadratic_note"]
                        + [f"{name}_median_ms" for _, name, _ in MODES]
                        + [f"{name}_peak_rss_mib" for _, name, _ in MODES])
        for r in rows:
            writer.writerow([r["shape"], r["n"], r["runs"], f"{r['checker_median_ms']:.2f}",
                             f"{r['checker_min_ms']:.2f}", f"{r['checker_max_ms']:.2f}",
                             f"{r['floor_median_ms']:.2f}",
                             "" if r["scan_median_ms"] is None else f"{r['scan_median_ms']:.2f}",
                             f"{r['checker_median_ms'] / r['floor_median_ms']:.2f}",
                             f"{r['peak_rss_mib']:.1f}", f"{r['floor_peak_rss_mib']:.1f}",
                             r["your"], r["std"], r["least"],
                             "" if r["quadratic_median_ms"] is None
                             else f"{r['quadratic_median_ms']:.2f}",
                             r["quadratic_note"]]
                            + ["" if ms is None else f"{ms:.2f}" for ms, _ in r["modes"].values()]
                            + [f"{mib:.1f}" for _, mib in r["modes"].values()])

    plot = os.path.join(out, "plot")
    os.makedirs(plot, exist_ok=True)
    for shape in shapes:
        with open(os.path.join(plot, shape + ".dat"), "w") as f:
            for r in rows:
                if r["shape"] == shape:
                    f.write(f"{r['n']} {r['checker_median_ms']:.3f} {r['floor_median_ms']:.3f}\n")
        with open(os.path.join(plot, shape + ".quad.dat"), "w") as f:
            for r in rows:
                if r["shape"] == shape and r["quadratic_median_ms"] is not None:
                    f.write(f"{r['n']} {r['quadratic_median_ms']:.3f}\n")
    # The floor is much the same for every shape: its median over the shapes.
    with open(os.path.join(plot, "floor.dat"), "w") as f:
        for n in sorted({r["n"] for r in rows}):
            floors = [r["floor_median_ms"] for r in rows if r["n"] == n]
            f.write(f"{n} {statistics.median(floors):.3f}\n")


if __name__ == "__main__":
    main()
