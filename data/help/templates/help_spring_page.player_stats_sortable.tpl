<h2>Spring Training: player stats sortable</h2>
<p>Every player's spring training statistics, sorted by any heading.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
