<h2>New Game: historical settings page</h2>
<p>The settings of a historical league: its season and how its players are rated.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
