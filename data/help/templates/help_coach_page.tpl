<h2>Coach Page</h2>
<p>One coach or scout: his profile, his strategy, his career and, for the commissioner, the editor.</p>
<div><a href="help_index.html">Help index</a></div>
