<h2>Team Page: stats b</h2>
<p>Batting statistics of the club's players.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
