<h2>Community</h2>
<p>Where players of Fenwold Baseball meet.</p>
<div><a href="help_index.html">Help index</a></div>
