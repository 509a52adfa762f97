# Log-log plot of the scaling benchmark: time against n per shape, the
# checker solid, the quadratic search dashed in the same colour, the reading
# floor as a black reference line. Called by bench/run.sh with
#   datadir, outfile, shapes (space-separated) and subtitle.
set terminal pngcairo size 1280,860 enhanced font ",11"
set output outfile
set title "Checker, reading floor and quadratic search: median wall time per run\n{/*0.8 ".subtitle."}"
set logscale xy
set format x "10^{%L}"
set format y "10^{%L}"
set xlabel "n (vertices)"
set ylabel "median wall time per run (ms)"
set grid xtics ytics mxtics mytics lc rgb "#dddddd"
set key outside right top spacing 1.1
set xrange [500:*]
set style line 100 lc rgb "black" lw 3
# One colour and point type per shape.
colours = "#e6194b #3cb44b #4363d8 #f58231 #911eb4 #42d4f4 #f032e6 #9a6324 #808000 #469990 #000075 #aaffc3"
plot datadir."/floor.dat" using 1:2 with lines ls 100 title "reading floor", \
     NaN with lines lc rgb "black" lw 2 dt 1 title "solid: checker", \
     NaN with lines lc rgb "black" lw 1.5 dt 2 title "dashed: quadratic search", \
     for [i=1:words(shapes)] datadir."/".word(shapes,i).".dat" using 1:2 \
       with linespoints lc rgb word(colours, (i - 1) % words(colours) + 1) lw 2 pt (i % 13 + 1) \
       ps 0.9 dt 1 title word(shapes,i), \
     for [i=1:words(shapes)] datadir."/".word(shapes,i).".quad.dat" using 1:2 \
       with linespoints lc rgb word(colours, (i - 1) % words(colours) + 1) lw 1.5 pt (i % 13 + 1) \
       ps 0.9 dt 2 notitle
