<h2>Team Page: stats f</h2>
<p>Fielding statistics of the club's players.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
