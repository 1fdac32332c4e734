<h2>League Statistics: team stats batting</h2>
<p>Batting statistics of the clubs.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
