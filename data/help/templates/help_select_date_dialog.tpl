<h2>Select date dialog</h2>
<p>Pick a date.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
