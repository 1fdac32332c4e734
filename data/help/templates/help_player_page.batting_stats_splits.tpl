<h2>Player Page: batting stats splits</h2>
<p>His batting against left- and right-handed pitchers, at home and away, and in other situations.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
