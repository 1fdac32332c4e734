<h2>Player Page: pitching stats splits</h2>
<p>His pitching in different situations: home and away, as starter and reliever, month by month.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
