<h2>Player Search: search search</h2>
<p>Choose what you look for, then search: the players found are listed below.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
