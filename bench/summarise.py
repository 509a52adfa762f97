"""Summarises the scaling benchmark's raw figures.

    python3 bench/summarise.py DATA OUT "SIZES" "SHAPES"

Prints a Markdown table, writes OUT/scaling.csv, and writes one file per
shape into OUT/plot for gnuplot: n, checker and floor medians in ms, and the
quadratic search's median where it ran.
"""
import csv
import glob
import json
import os
import statistics
import sys


def hyperfine_times(paths):
    """Wall times in ms of the checker, the floor and the quadratic search."""
    times = {"checker": [], "floor": [], "quadratic": []}
    for path in sorted(paths):
        with open(path) as f:
            for result in json.load(f)["results"]:
                command = result["command"]
                key = ("floor" if "read_floor" in command else
                       "quadratic" if "quadratic" in command else "checker")
                times[key].extend(t * 1000 for t in result["times"])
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
            rows.append({
                "shape": shape,
                "n": int(n),
                "runs": read(tag + ".plan"),
                "checker_median_ms": statistics.median(checker),
                "checker_min_ms": min(checker),
                "checker_max_ms": max(checker),
                "floor_median_ms": statistics.median(floor),
                "peak_rss_mib": int(read(tag + ".peak.checker", "0")) / 1024,
                "floor_peak_rss_mib": int(read(tag + ".peak.read_floor", "0")) / 1024,
                "your": depths[5] if len(depths) > 11 else "",
                "std": depths[11] if len(depths) > 11 else "",
                "quadratic_median_ms": quad_ms,
                "quadratic_note": read(tag + ".quadnote"),
            })

    print("| shape | n | runs | checker median ms (min-max) | floor median ms | checker / floor "
          "| peak RSS MiB (floor) | your / std | quadratic search median ms |")
    print("|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        quad = (f"{r['quadratic_median_ms']:.1f}" if r["quadratic_median_ms"] is not None
                else r["quadratic_note"] or "-")
        ratio = r["checker_median_ms"] / r["floor_median_ms"]
        print(f"| {r['shape']} | {r['n']} | {r['runs']} | {r['checker_median_ms']:.1f} "
              f"({r['checker_min_ms']:.1f}-{r['checker_max_ms']:.1f}) "
              f"| {r['floor_median_ms']:.1f} | {ratio:.1f} "
              f"| {r['peak_rss_mib']:.1f} ({r['floor_peak_rss_mib']:.1f}) "
              f"| {r['your']} / {r['std']} | {quad} |")

    with open(os.path.join(out, "scaling.csv"), "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow(["shape", "n", "runs", "checker_median_ms", "checker_min_ms",
                         "checker_max_ms", "floor_median_ms", "checker_over_floor",
                         "peak_rss_mib", "floor_peak_rss_mib", "your_depth", "std_depth", "quadratic_median_ms",
                         "quadratic_note"])
        for r in rows:
            writer.writerow([r["shape"], r["n"], r["runs"], f"{r['checker_median_ms']:.2f}",
                             f"{r['checker_min_ms']:.2f}", f"{r['checker_max_ms']:.2f}",
                             f"{r['floor_median_ms']:.2f}",
                             f"{r['checker_median_ms'] / r['floor_median_ms']:.2f}",
                             f"{r['peak_rss_mib']:.1f}", f"{r['floor_peak_rss_mib']:.1f}",
                             r["your"], r["std"],
                             "" if r["quadratic_median_ms"] is None
                             else f"{r['quadratic_median_ms']:.2f}",
                             r["quadratic_note"]])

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
