<h2>League Statistics: player stats batting</h2>
<p>The batting leaders of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
