<h2>Team Page: stats f</h2>
<p>Fielding statistics of the club's players.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
