<h2>Draft</h2>
<p>The first-year draft: the order, the pool of prospects, the log of the picks and the protected players.</p>
<div><a href="help_index.html">Help index</a></div>
