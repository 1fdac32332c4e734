<h2>Spring Training: player stats batting</h2>
<p>The best batters of spring training.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
