<h2>League History: hof sortable</h2>
<p>The hall of fame in one sortable table.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
