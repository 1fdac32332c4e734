<h2>Player Search: search comparison</h2>
<p>Two or more players side by side.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
