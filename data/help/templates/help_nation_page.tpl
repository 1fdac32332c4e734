<h2>Nation</h2>
<p>The players and coaches who come from one nation.</p>
<div><a href="help_index.html">Help index</a></div>
