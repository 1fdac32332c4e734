<h2>Player Page: fielding stats</h2>
<p>His fielding this season, position by position.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
