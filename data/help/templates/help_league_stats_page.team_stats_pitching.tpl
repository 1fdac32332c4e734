<h2>League Statistics: team stats pitching</h2>
<p>Pitching statistics of the clubs.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
