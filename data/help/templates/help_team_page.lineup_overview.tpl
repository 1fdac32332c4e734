<h2>Team Page: lineup overview</h2>
<p>All four lineups at once.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
