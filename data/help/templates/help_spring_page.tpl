<h2>Spring Training</h2>
<p>The spring games: standings and the statistics of the players in spring.</p>
<div><a href="help_index.html">Help index</a></div>
