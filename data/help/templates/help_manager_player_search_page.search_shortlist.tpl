<h2>Player Search: search shortlist</h2>
<p>The players you keep an eye on. Add them from any list with a right click.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
