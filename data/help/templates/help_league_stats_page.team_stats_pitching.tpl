<h2>League Statistics: team stats pitching</h2>
<p>Pitching statistics of the clubs.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
