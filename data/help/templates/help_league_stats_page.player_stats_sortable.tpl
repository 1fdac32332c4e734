<h2>League Statistics: player stats sortable</h2>
<p>All players in one sortable table.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
