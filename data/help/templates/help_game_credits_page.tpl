<h2>Credits</h2>
<p>The people who made Fenwold Baseball.</p>
<div><a href="help_index.html">Help index</a></div>
