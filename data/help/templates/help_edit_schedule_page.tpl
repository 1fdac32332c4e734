<h2>Schedule Editor</h2>
<p>Change the schedule of a league: move, add and remove games.</p>
<div><a href="help_index.html">Help index</a></div>
