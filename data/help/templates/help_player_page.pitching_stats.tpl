<h2>Player Page: pitching stats</h2>
<p>His pitching lines season by season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
