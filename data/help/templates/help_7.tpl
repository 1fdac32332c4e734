<h2>Owner Confidence</h2>
<p>How your club's owner judges your work; his letters about it reach your inbox on the manager pages.</p>
<div><a href="help_index.html">Help index</a></div>
