<h2>Team Page: lineup 7</h2>
<p>The lineups of the next seven days.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
